# `cmake --install build --prefix P` gives P/bin/driftwood, P/bin/driftwood-server and the game's
# content in P/share/driftwood/content, where the game looks beside its executable. The programs are
# installed stripped of their debug information (`scripts/play` builds both).
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS driftwood driftwood-server RUNTIME DESTINATION bin)
install(DIRECTORY "${CMAKE_SOURCE_DIR}/content/data" DESTINATION share/driftwood/content)
