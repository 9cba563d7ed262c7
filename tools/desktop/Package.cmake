# `cpack` in a build folder packs what `cmake --install` installs as a Debian package,
# radarline_VERSION_ARCH.deb, installed under /usr (the program in /usr/bin). The libraries it needs are
# found by dpkg-shlibdeps from the program itself, so the Depends line names exactly the packages of
# the libraries it was linked with. Included from the top CMakeLists.txt for desktop builds.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME radarline)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Radarline developers")
# Who answers for the package: a build that is published sets its own, "Name <address>".
set(RADARLINE_PACKAGE_MAINTAINER "Radarline developers <radarline@localhost>" CACHE STRING
    "Maintainer line of the Debian package")
if(NOT RADARLINE_PACKAGE_MAINTAINER MATCHES "^[^<>\n]+ <[^<>@ \n]+@[^<> \n]+>$")
  message(FATAL_ERROR "RADARLINE_PACKAGE_MAINTAINER must read \"Name <address>\"")
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${RADARLINE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "radar air-defence game for touch screens")
set(CPACK_PACKAGE_DESCRIPTION
    "Steer the crosshair with the trackball, fire homing interceptors and decoy flares at the aircraft that cross the radar picture, and fight a campaign of 60-second days.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The intro video's decoder is opened when the video first plays, not linked, so dpkg-shlibdeps cannot
# see it: named here.
if(RADARLINE_VIDEO)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libtheora0")
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)
