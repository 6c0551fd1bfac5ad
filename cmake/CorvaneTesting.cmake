# corvane_add_test(<name> SOURCES <files...> [LIBS <targets...>] [ENVIRONMENT <VAR=value...>] [TIMEOUT <s>])
#
# Builds one QtTest suite and registers it with CTest. Every suite runs on the offscreen platform, finds the
# shared fixtures through CORVANE_SHARED_DIR (empty when they are absent, in which case those cases skip) and
# the program folder through CORVANE_DIST_DIR.
set(CORVANE_LSAN_SUPPRESSIONS "${CMAKE_SOURCE_DIR}/tests/lsan.supp")

function(corvane_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} Qt5::Test)
    set(shared "")
    if(EXISTS "${CORVANE_SHARED_DIR}")
        set(shared "${CORVANE_SHARED_DIR}")
    endif()
    target_compile_definitions(${name} PRIVATE
        CORVANE_SHARED_DIR="${shared}"
        CORVANE_DIST_DIR="${CORVANE_DIST_DIR}"
        CORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        CORVANE_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    add_test(NAME ${name} COMMAND ${name})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0;LSAN_OPTIONS=suppressions=${CORVANE_LSAN_SUPPRESSIONS}:print_suppressions=0;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;no_proxy=;NO_PROXY=;all_proxy=;ALL_PROXY=;http_proxy=;https_proxy=;${T_ENVIRONMENT}")
endfunction()
