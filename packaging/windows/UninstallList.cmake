# Run by CPack once the program's folder is in place and before the
# installer is made (CPACK_PRE_BUILD_SCRIPTS): the uninstaller's lists of
# the files and folders it removes, sorted by name, for NSIS.template.in.
# CPack's own lists (CPACK_NSIS_DELETE_FILES) follow the order in which
# the file system lists the folder, which differs from one file system to
# another: the same files would make different installers.
if(NOT CPACK_GENERATOR MATCHES "NSIS")
    return()
endif()

file(GLOB_RECURSE files RELATIVE "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}/*")
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE "${CPACK_TEMPORARY_DIRECTORY}"
    "${CPACK_TEMPORARY_DIRECTORY}/*")
list(REMOVE_ITEM folders ${files})
# A folder is removed after the folders inside it.
list(REVERSE folders)

set(KAVO_NSIS_DELETE_FILES "")
foreach(file IN LISTS files)
    string(REPLACE "/" "\\" file "${file}")
    string(APPEND KAVO_NSIS_DELETE_FILES "    Delete \"$INSTDIR\\${file}\"\n")
endforeach()
set(KAVO_NSIS_DELETE_FOLDERS "")
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" folder "${folder}")
    string(APPEND KAVO_NSIS_DELETE_FOLDERS "    RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
