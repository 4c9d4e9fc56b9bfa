package com.emberdeck.testhost;

public class GpPayment {
    public GpPayment() {
        Recorder.record("new GpPayment");
        Recorder.madePayment(this);
    }

    public static void StartPay(String productId) {
        Recorder.record("GpPayment.StartPay(" + Recorder.text(productId) + ")");
        String answer = Recorder.nextPay();
        if (answer != null)
            Recorder.answer("OnPayCallback", answer);
    }

    public static void submitScore(long score) {
        Recorder.record("GpPayment.submitScore(" + score + ")");
    }

    public static void showLeaderboard() {
        Recorder.record("GpPayment.showLeaderboard()");
    }
}
