# Navigation, hot spots and the automatic tour: Qt-free parts of the
# player core, and their tests.
target_sources(tour_player_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/hot_spots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/project_to_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tour_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hot_spot_behaviour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/auto_tour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/saver_switch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tour_content.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loading_cells.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_layout.cpp)
target_link_libraries(tour_player_core PUBLIC tour_package)

tour_add_test(player_behaviour_tests
  SOURCES tests/hot_spots_test.cpp tests/navigation_test.cpp tests/auto_tour_test.cpp
          tests/harness.cpp tests/hover_where_drawn_test.cpp
          tests/saver_switch_test.cpp tests/loading_cells_test.cpp
          tests/window_layout_test.cpp
  LIBS tour_player_core)

# The tour window: a thin Qt shell over the core, linked into tourplayer.
# The command-line paths of the player run without it (no display needed).
if(TOUR_WITH_QT)
  add_library(tour_player_window STATIC
    ${CMAKE_CURRENT_LIST_DIR}/viewer_app.cpp
    ${CMAKE_CURRENT_LIST_DIR}/viewer_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/panorama_widget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/loading_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pointer_shapes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/title_movie.cpp
    ${CMAKE_CURRENT_LIST_DIR}/foreign_window.cpp)
  set_target_properties(tour_player_window PROPERTIES AUTOMOC ON)
  # The object file names its slots "slots", which Qt would take for a keyword.
  target_compile_definitions(tour_player_window PRIVATE QT_NO_KEYWORDS)
  pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
  target_link_libraries(tour_player_window PUBLIC tour_player_core tour_assets tour_media tour_video Qt6::Widgets
                        PRIVATE PkgConfig::XCB)
  target_link_libraries(tourplayer PRIVATE tour_player_window)
  target_compile_definitions(tourplayer PRIVATE TOUR_PLAYER_WINDOW=1)
endif()

if(TOUR_WITH_QT)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  tour_add_test(viewer_window_tests XVFB
    SOURCES tests/viewer_window_test.cpp
    LIBS tour_player_window Qt6::Test)
  set_target_properties(viewer_window_tests PROPERTIES AUTOMOC ON)
  target_compile_definitions(viewer_window_tests PRIVATE QT_NO_KEYWORDS
    TOURPLAYER="$<TARGET_FILE:tourplayer>"
    SAMPLETOUR="$<TARGET_FILE:sampletour>" QL_KTX="$<TARGET_FILE:ql_ktx>")
  add_dependencies(viewer_window_tests tourplayer sampletour ql_ktx)
endif()

if(TOUR_WITH_QT)
  add_executable(screengrab screen_grab.cpp)
  target_link_libraries(screengrab PRIVATE Qt6::Gui)
  set_target_properties(screengrab PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endif()

# The player's sound decisions (Qt-free), tested against a recording media control.
target_sources(tour_player_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tour_sound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tour_folder.cpp)
tour_add_test(player_sound_tests
  SOURCES tests/tour_sound_test.cpp
  LIBS tour_player_core tour_media_recording)

# Sound, video and the screen-saver modes of the tour window, for real.
if(TOUR_WITH_QT)
  tour_add_test(player_media_tests XVFB
    SOURCES tests/player_media_test.cpp
    LIBS tour_player_window Qt6::Test)
  target_compile_definitions(player_media_tests PRIVATE QT_NO_KEYWORDS
    TOURPLAYER="$<TARGET_FILE:tourplayer>"
    TEST_SOUNDS_DIR="${PROJECT_BINARY_DIR}/platform/media/test_sounds"
    TEST_CLIP="${PROJECT_BINARY_DIR}/platform/video/test_clip.avi")
  add_dependencies(player_media_tests tourplayer tour_test_sounds tour_test_clip)
endif()
