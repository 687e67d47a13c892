# The sanitize preset compiles each subsystem's rules as one file and its screens as another. Most
# of a small file's time goes into the same headers and templates, so that is several times cheaper.

# The names that a file declares outside any class.
function(names_declared_in file result)
    file(READ ${file} text)
    string(REGEX REPLACE "( final)? : public [^\n]*" " {" text "${text}")
    string(REGEX MATCHALL "\n[A-Za-z][^\n=({;[]*[ *&][A-Za-z0-9_]+ ?[=({]" names "${text}")
    list(FILTER names EXCLUDE REGEX "^\nnamespace")
    list(TRANSFORM names REPLACE " ?[=({]$" "")
    list(TRANSFORM names REPLACE ".*[ *&]" "")
    set(${result} ${names} PARENT_SCOPE)
endfunction()

# A file whose private names another of its group has taken is compiled alone.
function(compile_in_groups target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(file ${ARGN})
        file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${file})
        string(REGEX MATCH "^[a-z]+/[a-z]+" group ${path})
        string(REPLACE "/" "_" group ${group})
        if(path MATCHES "/ui/")
            string(APPEND group _screens)
        endif()

        names_declared_in(${file} names)
        set(fresh ${names})
        list(REMOVE_ITEM fresh ${taken_in_${group}})
        if("${fresh}" STREQUAL "${names}")
            list(APPEND taken_in_${group} ${names})
            set_source_files_properties(${file} PROPERTIES UNITY_GROUP ${group})
        endif()
    endforeach()
endfunction()
