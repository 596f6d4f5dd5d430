# The Windows program and, in a DLL build, the library carry a version resource that Windows reads
# back with the project's version, name, copyright and each file's own description and name.
add_executable(read_version_resource read_version_resource.cpp)
target_link_libraries(read_version_resource PRIVATE version)
target_compile_features(read_version_resource PRIVATE cxx_std_17)
hexconv_enable_warnings(read_version_resource)

function(add_version_resource_test name target)
  add_test(NAME version_resource.${name}
    COMMAND read_version_resource "$<TARGET_FILE:${target}>" "${PROJECT_VERSION}"
      "ProductName=${PROJECT_NAME}"
      "ProductVersion=${PROJECT_VERSION}"
      "FileVersion=${PROJECT_VERSION}"
      "FileDescription=$<TARGET_PROPERTY:${target},HEXCONV_DESCRIPTION>"
      "OriginalFilename=$<TARGET_FILE_NAME:${target}>"
      "LegalCopyright=${HEXCONV_COPYRIGHT}")
endfunction()

if(TARGET hex_sample_run)
  add_version_resource_test(program hex_sample_run)
endif()
if(HEXCONV_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY")
  add_version_resource_test(library hex_conversion)
endif()
