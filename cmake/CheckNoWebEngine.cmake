# cmake -DCLIENT=<tableclient> -P CheckNoWebEngine.cmake: fails when the
# client's dynamic section names a web engine library. The client loads the
# web engine only through the web pane library, when a page is to be shown.
execute_process(COMMAND readelf -d ${CLIENT} OUTPUT_VARIABLE dynamic RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "readelf could not read ${CLIENT}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
if(NOT needed)
  message(FATAL_ERROR "${CLIENT} needs no library at all: not the client")
endif()
foreach(line IN LISTS needed)
  if(line MATCHES "WebEngine")
    message(FATAL_ERROR "the client links the web engine: ${line}")
  endif()
endforeach()
