# The settings of the build. They reach the code through the generated BuildSettings.h.

set(QV_CIPHER_TEXT "qualbering-dev-key-001" CACHE STRING "22 characters: the key of saves, levels and server messages")
set(QV_TEXTURE_KEY "5175616c626572696e672d7465783031" CACHE STRING "32 hexadecimal digits: the key of texture containers")
set(QV_SERVER_ADDRESS "" CACHE STRING "The game server's base address; empty makes the desktop game run its own")
set(QV_GAME_PAGE_HOST "https://qualbering.example" CACHE STRING "Where the game's web page lives")
set(QV_HOST_PACKAGE "org.qualbering.game" CACHE STRING "The phone host's Java package")
set(QV_HOST_UTILS_CLASS "QVUtils" CACHE STRING "The phone host's utility class")
set(QV_HOST_ACTIVITY_CLASS "QVActivity" CACHE STRING "The phone host's activity class")

string(LENGTH "${QV_CIPHER_TEXT}" length)
if(NOT length EQUAL 22)
    message(FATAL_ERROR "QV_CIPHER_TEXT must be 22 characters long")
endif()
string(LENGTH "${QV_TEXTURE_KEY}" length)
if(NOT length EQUAL 32 OR NOT QV_TEXTURE_KEY MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "QV_TEXTURE_KEY must be 32 hexadecimal digits")
endif()
string(REGEX REPLACE "(........)" "0x\\1, " QV_TEXTURE_KEY_WORDS "${QV_TEXTURE_KEY}")

configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h @ONLY)
