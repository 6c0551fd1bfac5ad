# Maker hosts and keys. Every default stays on loopback so that no build sends traffic off the machine.
# The HTTP functions, the server choice and the updater read these through the generated header
# corvane_hosts.h.
# The candidates stand for the account server's host name and two addresses of the maker's servers; "localhost"
# is answered from the machine itself, never by a DNS server.
set(CORVANE_SERVER_CANDIDATES "localhost;127.0.0.1;127.0.0.2" CACHE STRING "Server hosts probed at start, ';'-separated; the first is also the fallback")
set(CORVANE_WEB_HOST "http://127.0.0.1:8080" CACHE STRING "Base address of the maker's web host")
set(CORVANE_FIRMWARE_HOST "http://127.0.0.1:8081" CACHE STRING "Base address of the maker's firmware web host")
set(CORVANE_UPDATE_MANIFEST_URL "http://127.0.0.1:8080/vavezoz/update/Update.json" CACHE STRING "Default manifest address written into info.ini")
set(CORVANE_SELF_UPDATE_MANIFEST_URL "http://127.0.0.1:19320/pellix/applist.json" CACHE STRING "Default manifest of the self-update without the updater")
set(CORVANE_CLIENT_TOKEN "C0RVANEDESKT0PCL1ENT00000000000000000000000000000000000000000001" CACHE STRING "Client-identification token (64 upper-case letters and digits) sent with JSON requests")
set(CORVANE_MANAGE_KEY "KV1103" CACHE STRING "Value of \"manage\" in the tool-software service's requests (application list, firmware commands)")
# The vehicle database's password, as the hexadecimal digits of its bytes. The program reads those bytes as UTF-8
# text, the form in which the maker's files were keyed.
set(CORVANE_VEHICLE_DB_KEY "A73B020C" CACHE STRING "Password of the vehicle database tpms.bin, hexadecimal bytes")
if(NOT CORVANE_VEHICLE_DB_KEY MATCHES "^([0-9A-Fa-f][0-9A-Fa-f])+$")
    message(FATAL_ERROR "CORVANE_VEHICLE_DB_KEY must be hexadecimal bytes, got '${CORVANE_VEHICLE_DB_KEY}'")
endif()
string(REPLACE ";" "," CORVANE_SERVER_CANDIDATES_CSV "${CORVANE_SERVER_CANDIDATES}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/corvane_hosts.h.in" "${CMAKE_BINARY_DIR}/generated/corvane_hosts.h" @ONLY)
include_directories("${CMAKE_BINARY_DIR}/generated")
