hh_test(playback_lyric_scene_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/lyric_line_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene_model_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene_actors_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene_recap_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cue_schedule_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/song_controls_test.cpp
  LIBS hh_oggenc hh_playback)
hh_test(playback_metrics_test SOURCES display_metrics_test.cpp LIBS hh_playback)
