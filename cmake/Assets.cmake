# The "art" target makes the assets folder beside the programs: an atlas for each folder of SVG sheets, the fonts cut
# down to what the game writes, and links to the files that are used as they are.

set(source_assets ${PROJECT_SOURCE_DIR}/assets)
set(built_assets ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${built_assets}/atlas ${built_assets}/fonts)
foreach(folder audio data lang)
    file(CREATE_LINK ${source_assets}/${folder} ${built_assets}/${folder} SYMBOLIC)
endforeach()

file(GLOB shared_sheets CONFIGURE_DEPENDS ${source_assets}/art/_*.svg)
file(GLOB all_sheets CONFIGURE_DEPENDS ${source_assets}/art/*/*.svg)
list(TRANSFORM all_sheets REPLACE ".*/([^/]+)/[^/]+$" "\\1" OUTPUT_VARIABLE atlases)
list(REMOVE_DUPLICATES atlases)
foreach(atlas ${atlases})
    file(GLOB inputs ${source_assets}/art/${atlas}/*.svg)
    set(sheets ${inputs})
    list(FILTER sheets EXCLUDE REGEX "/_[^/]*$")
    if(NOT sheets)
        continue()
    endif()
    set(index ${built_assets}/atlas/${atlas}.atlas)
    add_custom_command(OUTPUT ${index} COMMAND atlaspack ${sheets} -o ${index}
                       DEPENDS atlaspack ${inputs} ${shared_sheets} COMMENT "Packing the ${atlas} atlas" VERBATIM)
    list(APPEND art_files ${index})
endforeach()

find_program(HB_SUBSET hb-subset REQUIRED)

# Cuts the installed font `source` down to assets/fonts/`name`; ARGN tells hb-subset what to keep.
function(add_font name source)
    cmake_parse_arguments(PARSE_ARGV 2 font "" "" "KEEP;DEPENDS")
    string(MAKE_C_IDENTIFIER "FONT_${source}" found)
    find_file(${found} ${source} PATHS /usr/share/fonts PATH_SUFFIXES truetype/comfortaa truetype/noto opentype/noto REQUIRED)
    set(output ${built_assets}/fonts/${name})
    add_custom_command(OUTPUT ${output} COMMAND ${HB_SUBSET} ${${found}} ${font_KEEP} --no-hinting -o ${output}
                       DEPENDS ${${found}} ${font_DEPENDS} COMMENT "Cutting down ${source}" VERBATIM)
    set(art_files ${art_files} ${output} PARENT_SCOPE)
endfunction()

file(GLOB languages CONFIGURE_DEPENDS ${source_assets}/lang/*.json)
set(all_texts ${PROJECT_BINARY_DIR}/all-texts.txt)
add_custom_command(OUTPUT ${all_texts} COMMAND ${CMAKE_COMMAND} -E cat ${languages} > ${all_texts} DEPENDS ${languages})

add_font(Comfortaa.ttf Comfortaa-Bold.ttf KEEP --unicodes=20-17f,400-45f,2010-2027,20ac,2116,2212)
# Not the looped Thai face: Debian's draws a tone mark on top of the vowel that it should stand above.
add_font(Thai.ttf NotoSansThai-Bold.ttf KEEP --unicodes=e00-e7f,25cc)
add_font(CJK.otf NotoSansCJK-Bold.ttc KEEP --text-file=${all_texts} --unicodes+=2192,3000-30ff,ff01-ff1f,65e5,672c,8a9e,d55c,ad6d,c5b4
         DEPENDS ${all_texts})

add_custom_target(art ALL DEPENDS ${art_files})
