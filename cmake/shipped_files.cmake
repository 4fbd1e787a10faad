# What the programs read at run time lies beside them: the fonts, and the catalogues compiled from po/.
foreach(font Comfortaa-Bold.ttf MaterialIcons-Regular.ttf)
    string(MAKE_C_IDENTIFIER "FONT_${font}" found)
    find_file(${found} ${font} REQUIRED PATHS /usr/share/fonts/truetype
        PATH_SUFFIXES comfortaa material-design-icons-iconfont)
    configure_file(${${found}} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts/${font} COPYONLY)
endforeach()

find_program(MSGFMT msgfmt REQUIRED)
file(GLOB translations CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
foreach(translation ${translations})
    get_filename_component(language ${translation} NAME_WE)
    set(folder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/locale/${language}/LC_MESSAGES)
    add_custom_command(OUTPUT ${folder}/hamletry.mo DEPENDS ${translation}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${MSGFMT} --check -o ${folder}/hamletry.mo ${translation})
    list(APPEND catalogues ${folder}/hamletry.mo)
endforeach()
add_custom_target(catalogues DEPENDS ${catalogues})

# The model that the developer tools' face remover opens unless it is given another.
foreach(file hut.obj hut.mtl hut.png)
    configure_file(${PROJECT_SOURCE_DIR}/assets/models/${file} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/models/${file} COPYONLY)
endforeach()
