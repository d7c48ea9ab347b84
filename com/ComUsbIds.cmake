# The USB ids of the supported printer models, a build setting: a list of
# "vendor:product" pairs in hexadecimal. The defaults are placeholders from
# the top of the id range, which belongs to no product maker; a packaging
# build sets the real ids. A zero id would end the device table early, so
# every pair is checked here.
set(COM_USB_DEVICE_IDS
  "0xFFF0:0x0001;0xFFF0:0x0002;0xFFF0:0x0003;0xFFF0:0x0004;0xFFF0:0x0005;0xFFF0:0x0006;0xFFF0:0x0007;0xFFF0:0x0008;0xFFF0:0x0009;0xFFF1:0x0001;0xFFF1:0x0002;0xFFF1:0x0003;0xFFF1:0x0004;0xFFF1:0x0005"
  CACHE STRING "USB printer ids as vendor:product pairs in hexadecimal")
# The vendor ids whose printers take firmware updates.
set(COM_FIRMWARE_VENDOR_IDS "0xFFF0;0xFFF1" CACHE STRING "The two vendor ids of firmware updates")

list(LENGTH COM_USB_DEVICE_IDS com_id_count)
if(com_id_count LESS 1 OR com_id_count GREATER 19)
  message(FATAL_ERROR "COM_USB_DEVICE_IDS holds 1 to 19 pairs, not ${com_id_count}")
endif()
set(COM_USB_DEVICE_ROWS "")
set(com_row 0)
foreach(pair IN LISTS COM_USB_DEVICE_IDS)
  if(NOT pair MATCHES "^0[xX]([0-9A-Fa-f]+):0[xX]([0-9A-Fa-f]+)$")
    message(FATAL_ERROR "COM_USB_DEVICE_IDS: '${pair}' is not vendor:product in hexadecimal")
  endif()
  math(EXPR vid "0x${CMAKE_MATCH_1}")
  math(EXPR pid "0x${CMAKE_MATCH_2}")
  if(vid EQUAL 0 OR pid EQUAL 0 OR vid GREATER 65535 OR pid GREATER 65535)
    message(FATAL_ERROR "COM_USB_DEVICE_IDS: '${pair}' needs ids from 1 to 0xFFFF")
  endif()
  math(EXPR com_row "${com_row} + 1")
  string(APPEND COM_USB_DEVICE_ROWS "    {\"Printer maker\", \"Printer model ${com_row}\", ${vid}, ${pid}}, \\\n")
endforeach()

list(LENGTH COM_FIRMWARE_VENDOR_IDS com_fw_count)
if(NOT com_fw_count EQUAL 2)
  message(FATAL_ERROR "COM_FIRMWARE_VENDOR_IDS holds two vendor ids")
endif()
set(com_fw_index 0)
foreach(id IN LISTS COM_FIRMWARE_VENDOR_IDS)
  if(NOT id MATCHES "^0[xX][0-9A-Fa-f]+$")
    message(FATAL_ERROR "COM_FIRMWARE_VENDOR_IDS: '${id}' is not hexadecimal")
  endif()
  math(EXPR value "${id}")
  if(value EQUAL 0 OR value GREATER 65535)
    message(FATAL_ERROR "COM_FIRMWARE_VENDOR_IDS: '${id}' needs an id from 1 to 0xFFFF")
  endif()
  set(COM_FIRMWARE_VENDOR_ID_${com_fw_index} ${value})
  math(EXPR com_fw_index "${com_fw_index} + 1")
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/src/ComUsbIds.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/ComUsbIds.h @ONLY)
