package com.emberdeck.testhost;

public class AppOpenAD {
    public AppOpenAD() {
        Recorder.record("new AppOpenAD");
    }

    public static void NotShowAppOpenAD() {
        Recorder.record("AppOpenAD.NotShowAppOpenAD()");
    }
}
