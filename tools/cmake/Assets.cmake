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

# Every text file in the folder is loaded, so one whose source is gone must go too.
file(GLOB_RECURSE stale_texts ${baked}/text/*)
list(REMOVE_ITEM stale_texts ${outputs})
if(stale_texts)
    file(REMOVE ${stale_texts})
endif()

add_custom_target(assets DEPENDS ${outputs})
