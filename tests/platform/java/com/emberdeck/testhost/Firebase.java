package com.emberdeck.testhost;

public class Firebase {
    public Firebase() {
        Recorder.record("new Firebase");
    }

    public static void SendEvent(String name) {
        Recorder.record("Firebase.SendEvent(" + Recorder.text(name) + ")");
    }

    public static void SendEventWithParameter(String name, String key, String value) {
        Recorder.record("Firebase.SendEventWithParameter(" + Recorder.text(name) + ", "
                + Recorder.text(key) + ", " + Recorder.text(value) + ")");
    }
}
