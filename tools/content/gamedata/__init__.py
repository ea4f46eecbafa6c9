"""The game's content: a readable description of the game-data configuration, the wave graphs and the
interface texts, and the writers that turn it into the files under assets/."""
