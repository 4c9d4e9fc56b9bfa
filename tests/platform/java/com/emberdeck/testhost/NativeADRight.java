package com.emberdeck.testhost;

public class NativeADRight {
    public NativeADRight() {
        Recorder.record("new NativeADRight");
    }

    public static void ShowAD() {
        Recorder.record("NativeADRight.ShowAD()");
    }

    public static void DestroyAD() {
        Recorder.record("NativeADRight.DestroyAD()");
    }
}
