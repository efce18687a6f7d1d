# Copies the shipped media to share/zor in the build folder, beside bin/, and lists them in catalogue.json.
# "assets/sounds/tap.ogg" gets the key "sounds/tap"; "src/games/wheel/pictures/flap.svg" gets "games/wheel/flap".

file(GLOB_RECURSE media CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
    assets/*.svg assets/*.png assets/*.jpg assets/*.ogg assets/*.mp4 src/*.svg src/*.png src/*.jpg)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/media.txt CONTENT "${media}")
list(TRANSFORM media PREPEND ${CMAKE_SOURCE_DIR}/)

set(ZOR_SHARE_DIR ${CMAKE_BINARY_DIR}/share/zor)
add_custom_command(OUTPUT ${ZOR_SHARE_DIR}/media/catalogue.json
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DLIST=${CMAKE_BINARY_DIR}/media.txt
        -DTARGET=${ZOR_SHARE_DIR}/media -P ${CMAKE_CURRENT_LIST_DIR}/WriteCatalogue.cmake
    DEPENDS ${media} ${CMAKE_BINARY_DIR}/media.txt ${CMAKE_CURRENT_LIST_DIR}/WriteCatalogue.cmake
    COMMENT "Writing the media catalogue")
add_custom_target(zor_media DEPENDS ${ZOR_SHARE_DIR}/media/catalogue.json)
