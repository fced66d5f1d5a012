package com.turnbuckle.game;

import org.libsdl.app.SDLActivity;

// SDL's activity runs the game: it loads these native libraries and calls the
// game's main (SDL_main in libmain.so) on its own thread.
public class TurnbuckleActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }
}
