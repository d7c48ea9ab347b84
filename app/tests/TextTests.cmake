# The text-table tests and the small catalogues they load. The fixtures are
# compiled at build time and loaded from their own folder under the names the
# program uses.
find_package(Qt5LinguistTools REQUIRED)

set(TEXT_FIXTURE_DIR ${CMAKE_CURRENT_BINARY_DIR}/text_fixtures)
set(text_fixture_qm)
foreach(code de_DE ar_AE)
  set(qm ${TEXT_FIXTURE_DIR}/language_${code}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TEXT_FIXTURE_DIR}
    COMMAND Qt5::lrelease -silent ${CMAKE_CURRENT_SOURCE_DIR}/data/fixture_${code}.ts -qm ${qm}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/fixture_${code}.ts VERBATIM)
  list(APPEND text_fixture_qm ${qm})
endforeach()
add_custom_target(app_text_fixtures DEPENDS ${text_fixture_qm})

app_add_gtest(app_text_tests
  SOURCES
    TextCataloguesTest.cpp
    TextMgrTest.cpp
  LIBS app_facade Qt5::Widgets Qt5::Test)
if(TARGET app_text_tests)
  add_dependencies(app_text_tests app_text_fixtures lumi_translations)
  target_compile_definitions(app_text_tests PRIVATE
    LUMI_TEXT_FIXTURE_DIR="${TEXT_FIXTURE_DIR}"
    LUMI_TEXT_LIST="${CMAKE_CURRENT_SOURCE_DIR}/data/text_list.txt"
    LUMI_TRANSLATIONS_DIR="${PROJECT_SOURCE_DIR}/app/translations"
    LUMI_DATA_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/data")
endif()

# The catalogues are what the text tools make of the sources: running them on
# a copy of the text folders changes nothing. The plant cases run that check
# on a copy with one change each: texts appended by hand to the table and the
# catalogues pass, a text a catalogue lacks or holds in excess fails.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(texts_check_env ${CMAKE_COMMAND} -E env LUPDATE=$<TARGET_FILE:Qt5::lupdate>)
add_test(NAME texts_check
  COMMAND ${texts_check_env} ${Python3_EXECUTABLE} -B
    ${PROJECT_SOURCE_DIR}/tools/texts/check_catalogues.py ${PROJECT_SOURCE_DIR})
foreach(plant added missing leftover)
  add_test(NAME texts_check_plant_${plant}
    COMMAND ${texts_check_env} ${Python3_EXECUTABLE} -B
      ${PROJECT_SOURCE_DIR}/tools/texts/test_check_catalogues.py ${PROJECT_SOURCE_DIR} ${plant})
endforeach()
