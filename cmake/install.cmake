include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/mivo)

install(TARGETS mivo EXPORT mivo)
install(DIRECTORY include/mivo TYPE INCLUDE)
install(EXPORT mivo NAMESPACE mivo:: FILE mivoConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(mivoConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/mivoConfigVersion.cmake DESTINATION ${package_dir})

# mivo.pc names its folders relative to itself, so `cmake --install --prefix` needs no reconfiguring.
file(RELATIVE_PATH pc_to_includedir
     ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/mivo.pc.in mivo.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/mivo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
