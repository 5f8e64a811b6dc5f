# cmake --install build/release [--prefix <folder>]

# The editor looks for its settings library and its guide beside its own file, so the three share a private folder.
set(program_folder lib/lumet-editor)
install(TARGETS lumet-editor IniFileManager DESTINATION ${program_folder})
install(FILES ${LUMET_GUIDE} DESTINATION ${program_folder})

set(staged ${PROJECT_BINARY_DIR}/install)
file(MAKE_DIRECTORY ${staged})
file(CREATE_LINK ../${program_folder}/lumet-editor ${staged}/lumet-editor SYMBOLIC)
install(FILES ${staged}/lumet-editor DESTINATION bin)

install(FILES resources/skin/art/icon.svg RENAME lumet-editor.svg
    DESTINATION share/icons/hicolor/scalable/apps)

# The entry names the program by its full path, which is known only now: the prefix need not be on the desktop's PATH.
install(CODE "
    set(LUMET_PRODUCT [[${LUMET_PRODUCT}]])
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
    cmake_path(APPEND prefix bin lumet-editor OUTPUT_VARIABLE LUMET_PROGRAM)
    configure_file([[${PROJECT_SOURCE_DIR}/resources/lumet-editor.desktop.in]] [[${staged}/lumet-editor.desktop]] @ONLY)")
install(FILES ${staged}/lumet-editor.desktop DESTINATION share/applications)
