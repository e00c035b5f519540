# The user's guide (docs/guide): its snippets are compiled and run here, and its generated
# tables are compared with what the library says (guide_tables prints them).
file(GLOB guide_snippets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/guide/snippets/*.cpp)
corvane_add_test_suite(guide guide/GuideTest.cpp guide/GuideTables.cpp ${guide_snippets})
target_include_directories(tests_guide PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/guide)
add_executable(guide_tables guide/GuideTablesMain.cpp guide/GuideTables.cpp)
corvane_set_warnings(guide_tables)
target_link_libraries(guide_tables PRIVATE corvane::corvane)
