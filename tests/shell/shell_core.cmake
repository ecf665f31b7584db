hh_test(shell_core_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shell_layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_start_up_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_music_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_karaoke_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_navigation_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_song_host_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_exit_dialog_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_app_wiring_test.cpp
  LIBS hh_oggenc hh_shell hh_headless hh_app)
