# corvane_add_test(<name> SOURCES <files...> [LIBS <targets...>] [ENVIRONMENT <VAR=value...>] [TIMEOUT <s>])
#
# Builds one QtTest suite and registers it with CTest. Every suite runs on the offscreen platform, finds the
# shared fixtures through CORVANE_SHARED_DIR (empty when they are absent, in which case those cases skip) and
# the program folder through CORVANE_DIST_DIR.
set(CORVANE_LSAN_SUPPRESSIONS "${CMAKE_SOURCE_DIR}/tests/lsan.supp")

# What every test finds in place of the machine's and the user's own settings: one locale and time zone, no proxy,
# none of the user's Qt look (platform theme, style, scaling, input method) and a home folder of the build's own,
# so that neither the user's fontconfig and Qt files nor a desktop session change what the suites measure. A suite
# that is about a locale or a time zone sets it itself.
#
# Qt picks its platform theme from QT_QPA_PLATFORMTHEME, then from the desktop it detects: XDG_CURRENT_DESKTOP, else
# KDE_FULL_SESSION, GNOME_DESKTOP_SESSION_ID and DESKTOP_SESSION (GNOME's gives the GTK theme plugin, and GTK
# brings the machine's OpenGL driver into the process; KDE's reads KDE_SESSION_VERSION, KDEHOME and KDEDIRS). It
# adds the desktop portal's theme when SNAP is set, even empty, or when the runtime folder holds "flatpak-info",
# looks for theme plugins in QT_QPA_PLATFORM_PLUGIN_PATH too, chooses the platform by XDG_SESSION_TYPE (and, in
# some builds, XDG_SESSION_DESKTOP) where QT_QPA_PLATFORM does not, and takes the icon theme from
# QT_QPA_SYSTEM_ICON_THEME. All of them are emptied here, SNAP removed, and the runtime folder is one of the
# build's own.
set(CORVANE_TEST_HOME "${CMAKE_BINARY_DIR}/test-home")
set(CORVANE_TEST_RUNTIME "${CMAKE_BINARY_DIR}/test-runtime")
file(MAKE_DIRECTORY "${CORVANE_TEST_HOME}" "${CORVANE_TEST_RUNTIME}")
# Qt takes a runtime folder only when no one else may enter it.
file(CHMOD "${CORVANE_TEST_RUNTIME}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(CORVANE_TEST_ENVIRONMENT
    LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE= TZ=UTC
    no_proxy= NO_PROXY= all_proxy= ALL_PROXY= http_proxy= https_proxy= HTTPS_PROXY=
    HOME=${CORVANE_TEST_HOME} XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_CACHE_HOME= XDG_CONFIG_DIRS= XDG_DATA_DIRS=
    XDG_RUNTIME_DIR=${CORVANE_TEST_RUNTIME}
    XDG_CURRENT_DESKTOP= DESKTOP_SESSION= XDG_SESSION_DESKTOP= XDG_SESSION_TYPE= GNOME_DESKTOP_SESSION_ID=
    KDE_FULL_SESSION= KDE_SESSION_VERSION= KDEHOME= KDEDIRS=
    QT_QPA_PLATFORMTHEME= QT_QPA_PLATFORM_PLUGIN_PATH= QT_QPA_SYSTEM_ICON_THEME= QT_STYLE_OVERRIDE= QT_SCALE_FACTOR=
    QT_SCREEN_SCALE_FACTORS= QT_AUTO_SCREEN_SCALE_FACTOR= QT_ENABLE_HIGHDPI_SCALING= QT_FONT_DPI= QT_IM_MODULE=)
# What counts by being there, even empty, and so leaves the environment of every test.
set(CORVANE_TEST_UNSET "SNAP=unset:")

# corvane_test_environment(<tests...>) gives tests registered with add_test directly the same settings.
function(corvane_test_environment)
    foreach(test ${ARGN})
        set_tests_properties(${test} PROPERTIES ENVIRONMENT "${CORVANE_TEST_ENVIRONMENT}"
            ENVIRONMENT_MODIFICATION "${CORVANE_TEST_UNSET}")
    endforeach()
endfunction()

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
        ENVIRONMENT "${CORVANE_TEST_ENVIRONMENT};QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0;LSAN_OPTIONS=suppressions=${CORVANE_LSAN_SUPPRESSIONS}:print_suppressions=0;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;${T_ENVIRONMENT}"
        ENVIRONMENT_MODIFICATION "${CORVANE_TEST_UNSET}")
endfunction()

# The suites that run on a real X server (Xvfb) draw as the offscreen ones do, in software, and must not depend on
# the machine's graphics: Qt's X11 platform would otherwise load its OpenGL integration and with it the system's
# OpenGL driver, whose set-up differs by processor (on some it loses a block that the leak check reports). They are
# started by CORVANE_XVFB_RUN with CORVANE_XVFB_ARGS and get CORVANE_X_ENVIRONMENT on top of a suite's own, and
# CORVANE_TEST_UNSET as their ENVIRONMENT_MODIFICATION.
find_program(CORVANE_XVFB_RUN xvfb-run)
set(CORVANE_XVFB_ARGS -a -s "-screen 0 1280x800x24")
set(CORVANE_X_ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_XCB_GL_INTEGRATION=none")

# corvane_add_fuzzer(<name> SOURCES <files...> [INCLUDES <dirs...>] [QT <modules...>] [MOC <headers...>]
#                    [LINK <libraries...>] [MAX_LEN <bytes>] [SEEDS <dirs...>] [FULL_STACKS])
#
# Builds one reader alone with clang as a libFuzzer target beside the main build (Qt Core and the QT modules,
# headers from INCLUDES, moc run on the MOC headers) and registers a test that runs it for CORVANE_FUZZ_SECONDS
# over a corpus kept in the build folder, started from the inputs in the SEEDS folders. FULL_STACKS unwinds every
# allocation's stack in full, slower, so that leak suppressions naming a Qt function whose callers keep no frame
# pointers can match. Without clang there is no target.
find_program(CORVANE_CLANGXX NAMES clang++ clang++-14)
set(CORVANE_FUZZ_SECONDS 30 CACHE STRING "Seconds each libFuzzer target runs as a test")

function(corvane_add_fuzzer name)
    if(NOT CORVANE_CLANGXX)
        return()
    endif()
    cmake_parse_arguments(F "FULL_STACKS" "MAX_LEN" "SOURCES;INCLUDES;QT;MOC;LINK;SEEDS" ${ARGN})
    set(binary "${CMAKE_BINARY_DIR}/tests/${name}")
    set(corpus "${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus")
    file(MAKE_DIRECTORY "${corpus}")

    set(sources ${F_SOURCES})
    set(depends ${F_SOURCES})
    foreach(header ${F_MOC})
        get_filename_component(base "${header}" NAME_WE)
        set(generated "${CMAKE_CURRENT_BINARY_DIR}/${name}_moc/moc_${base}.cpp")
        add_custom_command(OUTPUT "${generated}"
            COMMAND Qt5::moc "${header}" -o "${generated}"
            DEPENDS "${header}"
            VERBATIM)
        list(APPEND sources "${generated}")
        list(APPEND depends "${generated}")
    endforeach()
    set(flags "")
    foreach(dir ${F_INCLUDES})
        list(APPEND flags "-I${dir}")
        file(GLOB headers CONFIGURE_DEPENDS "${dir}/*.h")
        list(APPEND depends ${headers})
    endforeach()
    set(libraries "")
    foreach(module Core ${F_QT})
        string(TOUPPER "${module}" upper)
        list(APPEND flags "-DQT_${upper}_LIB"
            "-I$<JOIN:$<TARGET_PROPERTY:Qt5::${module},INTERFACE_INCLUDE_DIRECTORIES>,$<SEMICOLON>-I>")
        list(APPEND libraries "$<TARGET_FILE:Qt5::${module}>")
    endforeach()

    add_custom_command(OUTPUT "${binary}"
        COMMAND "${CORVANE_CLANGXX}" -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined
                -fno-sanitize-recover=all ${flags} ${sources} ${libraries} ${F_LINK} -o "${binary}"
        DEPENDS ${depends}
        COMMENT "Building the libFuzzer target ${name} with clang"
        COMMAND_EXPAND_LISTS
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS "${binary}")

    set(options -max_total_time=${CORVANE_FUZZ_SECONDS} -print_final_stats=1)
    if(F_MAX_LEN)
        list(APPEND options -max_len=${F_MAX_LEN})
    endif()
    add_test(NAME ${name} COMMAND "${binary}" ${options} "${corpus}" ${F_SEEDS})
    set(asan detect_leaks=1)
    if(F_FULL_STACKS)
        string(APPEND asan ":fast_unwind_on_malloc=0")
    endif()
    math(EXPR timeout "${CORVANE_FUZZ_SECONDS} + 120")
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${timeout}
        ENVIRONMENT "${CORVANE_TEST_ENVIRONMENT};QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;ASAN_OPTIONS=${asan};LSAN_OPTIONS=suppressions=${CORVANE_LSAN_SUPPRESSIONS}:print_suppressions=0"
        ENVIRONMENT_MODIFICATION "${CORVANE_TEST_UNSET}")
endfunction()
