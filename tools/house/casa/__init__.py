"""The house builder: turns the layout description and the subsystem modules into the game
scene's JSON. See tools/house/README.md."""
