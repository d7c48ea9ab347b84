# The desktop program's own tests: its start-up services, the 3D view and
# its input, and the built program driven from outside.

# The program's start-up services on Qt's offscreen platform.
app_add_gtest(app_start_tests
  SOURCES
    StartUpTest.cpp
  LIBS app_start
  DISPLAY offscreen)

# The 3D view and its input, and the recent files (the file front end
# they use needs the scene facade, which needs the view's context).
app_add_gtest(app_view_tests
  SOURCES
    GScenePainterTest.cpp
    GraphicsViewTest.cpp
    RecentMenuTest.cpp
  LIBS app_view app_start Qt5::Test
  DISPLAY xvfb)

# The built program started and closed from outside on the virtual X server.
find_package(X11 REQUIRED)
lumi_add_gtest(app_program_tests
  SOURCES
    ProgramRunTest.cpp
  LIBS Qt5::Core Qt5::Test X11::X11
  DISPLAY xvfb)
if(TARGET app_program_tests)
  target_compile_definitions(app_program_tests PRIVATE
    LUMI_PROGRAM="$<TARGET_FILE:Lumivexaline>"
    LUMI_PROGRAM_DIR="$<TARGET_FILE_DIR:Lumivexaline>")
  add_dependencies(app_program_tests Lumivexaline)
endif()

# The viewport input over a loaded model, on the virtual X server.
app_add_gtest(app_scene_input_tests
  SOURCES
    GraphicsSceneInputTest.cpp
    TaskTestJob.cpp
  LIBS app_view lumi_testsupport_qgl Qt5::Test
  DISPLAY xvfb)
if(TARGET app_scene_input_tests)
  target_include_directories(app_scene_input_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endif()

# The application object as the process's own, on the virtual X server (its
# own main; the sandbox of AppTestEnv.cpp gives HOME and TMPDIR).
if(LUMI_BUILD_TESTS)
  add_executable(app_application_tests
    ApplicationTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/support/AppTestEnv.cpp)
  target_include_directories(app_application_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
  target_link_libraries(app_application_tests PRIVATE app_start app_view lumi_testsupport Qt5::Test GTest::gtest)
  target_compile_definitions(app_application_tests PRIVATE
    LUMI_XVFB_DISPLAY_FILE="${LUMI_XVFB_DIR}/xvfb.display"
    LUMI_EXAMPLE_MODEL="${CMAKE_SOURCE_DIR}/examples/cube10.stl")
  gtest_discover_tests(app_application_tests
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES FIXTURES_REQUIRED lumi_xvfb
    DISCOVERY_TIMEOUT 60)
endif()

# The first whole road: the real main window, the example opened, sliced by
# the real engine, previewed and sent to the stand-in printer.
if(TARGET app_mainwnd)
  app_add_gtest(app_road_tests
    SOURCES
      AppLookRoadTest.cpp
      AppRoadTest.cpp
      support/RoadWindow.cpp
    LIBS app_mainwnd lumi_testsupport Qt5::Test
    DISPLAY xvfb)
  if(TARGET app_road_tests)
    target_compile_definitions(app_road_tests PRIVATE
      LUMI_EXAMPLE_MODEL="${CMAKE_SOURCE_DIR}/examples/cube10.stl")
    # The real engine is found where PathMgr looks: bin/engine beside the test.
    add_dependencies(app_road_tests engine_bundle)
  endif()
endif()
