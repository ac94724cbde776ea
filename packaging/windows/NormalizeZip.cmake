# Run by CPack once the ZIP is made (CPACK_POST_BUILD_SCRIPTS). CPack adds
# the files in the order in which the file system lists the folder, with
# the builder's user and group, the umask's folder modes and times in the
# local time zone. Debian's strip-nondeterminism, which Debian runs over
# every archive it packages, sorts the members by name and gives each the
# same time (SOURCE_DATE_EPOCH, or the time of the build), owner and
# modes, so that the same files make the same ZIP wherever they are built.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
    return()
endif()

string(TIMESTAMP time "%s" UTC)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    execute_process(
        COMMAND "${CPACK_KAVO_STRIP_NONDETERMINISM}" --type zip --timestamp ${time} "${package}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
