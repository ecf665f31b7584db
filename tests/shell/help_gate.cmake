hh_test(shell_help_gate_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/help_layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_links_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_panels_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gate_answer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gate_question_test.cpp
  LIBS hh_shell)
