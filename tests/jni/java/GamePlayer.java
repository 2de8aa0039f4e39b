package org.lumbri.engine;

/** The engine's player class as the SDK bridge reads it: the activity is a plain object here. */
public final class GamePlayer {
    public static Object currentActivity = new Object();
}
