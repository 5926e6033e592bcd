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
