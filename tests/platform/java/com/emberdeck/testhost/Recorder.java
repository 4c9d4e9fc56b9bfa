// What the test host's classes were asked, and the answers they are to give. The
// answers go back to the game from a thread of their own, as a phone's services do.
package com.emberdeck.testhost;

import java.lang.ref.WeakReference;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.List;

public final class Recorder {
    private static final List<String> calls = new ArrayList<>();
    private static final ArrayDeque<String> rewardAnswers = new ArrayDeque<>();
    private static final ArrayDeque<String> payAnswers = new ArrayDeque<>();
    private static final List<Thread> answering = new ArrayList<>();
    private static final List<WeakReference<Object>> payments = new ArrayList<>();

    private Recorder() {}

    static String text(String s) {
        return s == null ? "null" : "\"" + s + "\"";
    }

    public static synchronized void record(String call) {
        calls.add(call);
    }

    // Every call since the last take, one a line.
    public static synchronized String take() {
        String out = String.join("\n", calls);
        calls.clear();
        return out;
    }

    static synchronized void madePayment(Object payment) {
        payments.add(new WeakReference<>(payment));
    }

    // The payment objects still alive after the collector has run a few times: only
    // those the game still holds stay.
    public static int livePayments() throws InterruptedException {
        int live = 0;
        for (int round = 0; round < 5; ++round) {
            System.gc();
            Thread.sleep(20);
            live = 0;
            synchronized (Recorder.class) {
                for (WeakReference<Object> p : payments)
                    live += p.get() != null ? 1 : 0;
            }
        }
        return live;
    }

    public static synchronized void queueReward(String answer) {
        rewardAnswers.add(answer);
    }

    public static synchronized void queuePay(String answer) {
        payAnswers.add(answer);
    }

    static synchronized String nextReward() {
        return rewardAnswers.poll();
    }

    static synchronized String nextPay() {
        return payAnswers.poll();
    }

    // The host calls the game from one of its own threads.
    public static void answer(String method, String arg) {
        Thread t = new Thread(() -> HostMessage.send(method, arg), "test-host-answer");
        synchronized (Recorder.class) {
            answering.add(t);
        }
        t.start();
    }

    // Waits until every answer has reached the game.
    public static void awaitAnswers() throws InterruptedException {
        List<Thread> threads;
        synchronized (Recorder.class) {
            threads = new ArrayList<>(answering);
            answering.clear();
        }
        for (Thread t : threads)
            t.join();
    }
}
