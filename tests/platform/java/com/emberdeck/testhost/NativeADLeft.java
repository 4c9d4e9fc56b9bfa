package com.emberdeck.testhost;

public class NativeADLeft {
    public NativeADLeft() {
        Recorder.record("new NativeADLeft");
    }
}
