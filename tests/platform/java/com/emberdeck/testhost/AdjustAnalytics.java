package com.emberdeck.testhost;

public class AdjustAnalytics {
    public AdjustAnalytics() {
        Recorder.record("new AdjustAnalytics");
    }

    public static void SendEvent(String name) {
        Recorder.record("AdjustAnalytics.SendEvent(" + Recorder.text(name) + ")");
    }

    public static void SendEventWithParameter(String name, String key, String value) {
        Recorder.record("AdjustAnalytics.SendEventWithParameter(" + Recorder.text(name) + ", "
                + Recorder.text(key) + ", " + Recorder.text(value) + ")");
    }
}
