# Compares the SHA-256 digest of each generated pack with the committed one, or, with
# -DREFRESH=ON, writes the digests of the packs as they are now into the committed file.
#   -DPACK_DIR=<folder of the packs>  -DPACKS=<pack names, comma-separated>
#   -DDIGESTS=<committed file: "<digest>  <pack name>" a line>  -DBUILD_DIR=<build folder>
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" packs "${PACKS}")
# The build folder quoted for a shell, so that the hint can be pasted whatever the folder's name.
string(REPLACE "'" "'\\''" quoted_build "${BUILD_DIR}")
set(refresh_hint "ninja -C '${quoted_build}' pack_digests")

set(now "")
foreach(pack IN LISTS packs)
  if(NOT EXISTS "${PACK_DIR}/${pack}")
    message(FATAL_ERROR "${PACK_DIR}/${pack} has not been generated: build the assets first")
  endif()
  file(SHA256 "${PACK_DIR}/${pack}" digest)
  set(now_${pack} ${digest})
  string(APPEND now "${digest}  ${pack}\n")
endforeach()

if(REFRESH)
  file(WRITE "${DIGESTS}"
    "# SHA-256 of each generated pack, checked by the test app_pack_digests.\n"
    "# Refresh after an intended change of a pack with: ninja -C build pack_digests\n"
    "${now}")
  message(STATUS "Wrote the digests of ${PACKS} to ${DIGESTS}")
  return()
endif()

set(committed_names "")
if(EXISTS "${DIGESTS}")
  file(STRINGS "${DIGESTS}" lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^([0-9a-f]+)  (.+)$")
      message(FATAL_ERROR "${DIGESTS}: a line is not \"<digest>  <pack>\": ${line}")
    endif()
    set(was_${CMAKE_MATCH_2} ${CMAKE_MATCH_1})
    list(APPEND committed_names ${CMAKE_MATCH_2})
  endforeach()
endif()

set(problems "")
foreach(pack IN LISTS packs)
  if(NOT DEFINED was_${pack})
    string(APPEND problems "  ${pack} is generated but has no committed digest\n")
  elseif(NOT was_${pack} STREQUAL now_${pack})
    string(APPEND problems
      "  ${pack} changed: its digest is ${now_${pack}}, the committed one ${was_${pack}}\n")
  endif()
endforeach()
foreach(name IN LISTS committed_names)
  if(NOT name IN_LIST packs)
    string(APPEND problems "  ${name} has a committed digest but is no longer generated\n")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR
    "The generated packs differ from the committed digests (${DIGESTS}):\n${problems}"
    "If the change is intended, refresh the committed digests with\n"
    "  ${refresh_hint}\n"
    "and commit pack_digests.sha256 with the change, saying in the message which pack changed "
    "and why.")
endif()
message(STATUS "${PACKS}: as committed")
