# The programs read their assets from the folder "assets" beside them. The fonts come from the system's
# packages and join the font bundle there.
set(font_bundle streaming/AssetBundles/Linux/fonts)
find_file(TEXT_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(ICON_FONT MaterialIcons-Regular.ttf
    PATHS /usr/share/fonts/truetype/material-design-icons-iconfont REQUIRED)

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set(staged ${PROJECT_BINARY_DIR}/assets)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/assets.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${staged}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${staged}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}/${font_bundle}
    COMMAND ${CMAKE_COMMAND} -E copy ${TEXT_FONT} ${ICON_FONT} ${staged}/${font_bundle}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/assets.stamp
    DEPENDS ${asset_files} ${TEXT_FONT} ${ICON_FONT}
    COMMENT "Staging the assets")
add_custom_target(assets DEPENDS ${PROJECT_BINARY_DIR}/assets.stamp)
