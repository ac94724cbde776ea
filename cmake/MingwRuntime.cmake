# KAVO_MINGW_RUNTIME: the full paths of the compiler's runtime libraries
# that a MinGW-built program and Qt's libraries load, found by asking the
# compiler where it keeps them.
set(KAVO_MINGW_RUNTIME)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${runtime} is")
    endif()
    list(APPEND KAVO_MINGW_RUNTIME ${runtime_path})
endforeach()
