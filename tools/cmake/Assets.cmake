# Bakes assets/ into the folder of that name beside the programs.
find_program(NODE NAMES node nodejs REQUIRED)
set(baked ${CMAKE_BINARY_DIR}/assets)
file(GLOB_RECURSE bake_tools CONFIGURE_DEPENDS tools/bake/*.js)

function(bake kind last_output)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS assets/${kind}/*)
    add_custom_command(OUTPUT ${baked}/${last_output}
                       COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tools/bake/${kind}.js ${baked}
                       DEPENDS ${sources} ${bake_tools} package-lock.json
                       COMMENT "Baking the ${kind}")
    set(outputs ${outputs} ${baked}/${last_output} PARENT_SCOPE)
endfunction()

bake(art atlas.json)
bake(audio audio/clips.json)
bake(levels config/levels.json)

file(GLOB_RECURSE plain_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/config/* assets/text/*)
foreach(file IN LISTS plain_files)
    add_custom_command(OUTPUT ${baked}/${file}
                       COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/${file} ${baked}/${file}
                       DEPENDS assets/${file}
                       COMMENT "Copying ${file}")
    list(APPEND outputs ${baked}/${file})
endforeach()

# The game loads the text files on this list, and so notices at its start when one is missing.
file(GLOB texts RELATIVE ${CMAKE_SOURCE_DIR}/assets/text/en assets/text/en/*.json)
list(JOIN texts "\", \"" texts)
file(CONFIGURE OUTPUT ${baked}/text/files.json CONTENT "[\"${texts}\"]\n")

add_custom_target(assets DEPENDS ${outputs})
