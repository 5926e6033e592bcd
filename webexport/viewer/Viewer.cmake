# Builds the HTML5 viewer: `npm ci` installs the modules pinned by
# package-lock.json into the build tree, esbuild bundles src/ into
# viewer.js and viewer.css. Sets TOUR_VIEWER_JS, TOUR_VIEWER_CSS and
# TOUR_VIEWER_MODULES (the installed node_modules, which the browser tests use).
find_program(TOUR_NPM npm REQUIRED)
find_program(TOUR_NODE node REQUIRED)

set(viewer_src ${CMAKE_CURRENT_LIST_DIR})
set(viewer_bin ${CMAKE_CURRENT_BINARY_DIR}/viewer)
set(TOUR_VIEWER_MODULES ${viewer_bin}/node_modules)
set(TOUR_VIEWER_JS ${viewer_bin}/dist/viewer.js)
set(TOUR_VIEWER_CSS ${viewer_bin}/dist/viewer.css)
set(viewer_stamp ${viewer_bin}/node_modules/.installed)

add_custom_command(
  OUTPUT ${viewer_stamp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${viewer_bin}
  COMMAND ${CMAKE_COMMAND} -E copy ${viewer_src}/package.json ${viewer_src}/package-lock.json ${viewer_bin}
  COMMAND ${CMAKE_COMMAND} -E env PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
          ${TOUR_NPM} ci --no-audit --no-fund --loglevel=error --prefix ${viewer_bin}
  COMMAND ${CMAKE_COMMAND} -E touch ${viewer_stamp}
  DEPENDS ${viewer_src}/package.json ${viewer_src}/package-lock.json
  COMMENT "Installing the viewer's npm modules (npm ci)"
  VERBATIM)

file(GLOB viewer_sources CONFIGURE_DEPENDS ${viewer_src}/src/*.js ${viewer_src}/src/*.css)
add_custom_command(
  OUTPUT ${TOUR_VIEWER_JS} ${TOUR_VIEWER_CSS}
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${TOUR_VIEWER_MODULES}
          ${TOUR_NODE} ${viewer_src}/build.mjs ${viewer_src}/src/main.js ${viewer_bin}/dist
  DEPENDS ${viewer_stamp} ${viewer_sources} ${viewer_src}/build.mjs
  COMMENT "Bundling the web viewer (esbuild)"
  VERBATIM)
add_custom_target(tour_viewer_bundle DEPENDS ${TOUR_VIEWER_JS} ${TOUR_VIEWER_CSS})
