package com.emberdeck.testhost;

public class NativeADBanner {
    public NativeADBanner() {
        Recorder.record("new NativeADBanner");
    }

    public static void ShowAD() {
        Recorder.record("NativeADBanner.ShowAD()");
    }

    public static void DestroyAD() {
        Recorder.record("NativeADBanner.DestroyAD()");
    }
}
