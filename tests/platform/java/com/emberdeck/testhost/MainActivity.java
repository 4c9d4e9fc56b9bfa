package com.emberdeck.testhost;

public class MainActivity {
    public MainActivity() {
        Recorder.record("new MainActivity");
    }
}
