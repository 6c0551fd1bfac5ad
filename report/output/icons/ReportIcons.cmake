# The icons of the preview's export actions, drawn at build time from glyphs of the icon font: ":/pdf.png"
# (file-pdf-o, U+F1C1) and ":/html.png" (file-code-o, U+F1C9). Included from the folder of the library that
# compiles them in, so that its sources may depend on the generated files.
set(icons_dir "${CMAKE_CURRENT_BINARY_DIR}/icons")
file(MAKE_DIRECTORY "${icons_dir}")
set(icon_outputs "")
foreach(icon "pdf:f1c1:b3261e" "html:f1c9:1e5bb3")
    string(REPLACE ":" ";" parts "${icon}")
    list(GET parts 0 name)
    list(GET parts 1 glyph)
    list(GET parts 2 colour)
    add_custom_command(OUTPUT "${icons_dir}/${name}.png"
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            XDG_RUNTIME_DIR=${icons_dir}
            $<TARGET_FILE:corvane-icon-glyph> "${CORVANE_ICON_FONT}" ${glyph} ${colour} 32 "${icons_dir}/${name}.png"
        DEPENDS corvane-icon-glyph "${CORVANE_ICON_FONT}"
        COMMENT "Drawing the ${name} icon")
    list(APPEND icon_outputs "${icons_dir}/${name}.png")
endforeach()

file(WRITE "${icons_dir}/report_icons.qrc"
    "<RCC>\n  <qresource prefix=\"/\">\n    <file>pdf.png</file>\n    <file>html.png</file>\n  </qresource>\n</RCC>\n")
add_custom_command(OUTPUT "${icons_dir}/qrc_report_icons.cpp"
    COMMAND $<TARGET_FILE:Qt5::rcc> --name report_icons -o "${icons_dir}/qrc_report_icons.cpp"
        "${icons_dir}/report_icons.qrc"
    DEPENDS ${icon_outputs} "${icons_dir}/report_icons.qrc"
    WORKING_DIRECTORY "${icons_dir}")
set_source_files_properties("${icons_dir}/qrc_report_icons.cpp" PROPERTIES
    GENERATED TRUE SKIP_AUTOMOC TRUE SKIP_AUTORCC TRUE SKIP_AUTOUIC TRUE)
set(CORVANE_REPORT_ICONS_QRC "${icons_dir}/qrc_report_icons.cpp")
