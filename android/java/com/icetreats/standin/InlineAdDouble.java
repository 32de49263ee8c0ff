package com.icetreats.standin;

/** What the banner and the rectangle ad share: they sit in the layout, are shown, hidden and removed. */
public abstract class InlineAdDouble extends AdDouble {
    /** The size the Java side reports, in pixels. */
    public int widthPixels;
    public int heightPixels;
    /** Whether the ad is in the layout and visible. */
    public boolean visible;

    protected InlineAdDouble(String name, int widthPixels, int heightPixels) {
        super(name);
        this.widthPixels = widthPixels;
        this.heightPixels = heightPixels;
    }

    public void show() {
        record("show()");
        visible = true;
    }

    public void setVisible(boolean visible) {
        record("setVisible(" + visible + ")");
        this.visible = visible;
    }

    public void remove() {
        record("remove()");
        visible = false;
    }
}
