package com.emberdeck.testhost;

public class RewardAD {
    public RewardAD() {
        Recorder.record("new RewardAD");
    }

    public static void ShowAD() {
        Recorder.record("RewardAD.ShowAD()");
        String answer = Recorder.nextReward();
        if (answer != null)
            Recorder.answer("OnRewardCallbackFromJava", answer);
    }
}
