find_program(GLIB_COMPILE_RESOURCES glib-compile-resources REQUIRED)

# compile_resources(<target> <symbol> <prefix> <entries> <option> <file>...)
#
# Has the target build in C made by glib-compile-resources from the entries, under the prefix and the C name <symbol>.
function(compile_resources target symbol prefix entries option)
    set(stem ${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol})
    file(CONFIGURE OUTPUT ${stem}.xml @ONLY
        CONTENT "<gresources><gresource prefix=\"@prefix@\">\n@entries@</gresource></gresources>\n")
    add_custom_command(OUTPUT ${stem}.c
        COMMAND ${GLIB_COMPILE_RESOURCES} --generate-source --internal ${option} --c-name=${symbol}
                --target=${stem}.c ${stem}.xml
        DEPENDS ${stem}.xml ${ARGN}
        COMMENT "Embedding the resources ${prefix} of ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${stem}.c)
    set_source_files_properties(${stem}.c PROPERTIES SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON
        INCLUDE_DIRECTORIES "${Gio_INCLUDE_DIRS}")
endfunction()

# embed_resources(<program> TYPE <type> FILES [<name>=]<file>...)
#
# Puts the files into the program, where Platform::FindResource(<type>, <name>) finds them. A file without a name is
# known by its file name in upper case, with "_" for every "." and blank: Knob.png is KNOB_PNG. A file may be the
# output of a custom command of the same directory; give that by its full path. Call it once for each type. <program>
# may be an object library, through which several programs share the files.
function(embed_resources program)
    cmake_parse_arguments(PARSE_ARGV 1 embed "" "TYPE" "FILES")
    set(entries "")
    set(files "")
    foreach(entry IN LISTS embed_FILES)
        if(entry MATCHES "^([A-Za-z0-9_]+)=(.+)$")
            set(name ${CMAKE_MATCH_1})
            set(file ${CMAKE_MATCH_2})
        else()
            set(file ${entry})
            cmake_path(GET file FILENAME name)
            string(TOUPPER "${name}" name)
            string(REGEX REPLACE "[. ]" "_" name "${name}")
        endif()
        cmake_path(ABSOLUTE_PATH file)
        list(APPEND files ${file})
        string(APPEND entries "<file alias=\"${name}\"><![CDATA[${file}]]></file>\n")
    endforeach()

    string(MAKE_C_IDENTIFIER ${program}_${embed_TYPE} symbol)
    compile_resources(${program} ${symbol} "/embedded/${embed_TYPE}" "${entries}" "" ${files})
    target_link_libraries(${program} PRIVATE ${Gio_LINK_LIBRARIES})
endfunction()

# embed_gtk_theme(<target> NAME <theme> FILE <stylesheet>)
#
# Builds the stylesheet into the target as a theme that GTK finds among the themes built into it, once the target has
# called the C function `<theme in lower case>_theme_register_resource()`.
function(embed_gtk_theme target)
    cmake_parse_arguments(PARSE_ARGV 1 theme "" "NAME;FILE" "")
    cmake_path(ABSOLUTE_PATH theme_FILE)
    string(TOLOWER "${theme_NAME}_theme" symbol)
    compile_resources(${target} ${symbol} "/org/gtk/libgtk/theme/${theme_NAME}"
        "<file alias=\"gtk.css\"><![CDATA[${theme_FILE}]]></file>\n" --manual-register ${theme_FILE})
endfunction()
