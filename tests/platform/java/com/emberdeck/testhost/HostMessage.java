// The way the host reaches the game: a native method the game registers.
package com.emberdeck.testhost;

public final class HostMessage {
    private HostMessage() {}

    public static native void send(String method, String arg);
}
