package com.emberdeck.testhost;

public class InterstitialAD {
    public InterstitialAD() {
        Recorder.record("new InterstitialAD");
    }

    public static void ShowAD() {
        Recorder.record("InterstitialAD.ShowAD()");
    }
}
