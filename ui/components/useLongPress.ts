import { useRef, type MouseEvent } from 'react';

const LONG_PRESS_MS = 500;

/** What a pressable item is given. */
export interface LongPressHandlers {
  onTouchStart: () => void;
  onTouchEnd: () => void;
  onTouchMove: () => void;
  onClick: (event: MouseEvent) => void;
}

/** A finger held on an item does what a right click on it does. */
export function useLongPress<T>(onLongPress: (item: T) => void): (item: T) => LongPressHandlers {
  const pressTimer = useRef<number | undefined>(undefined);
  const longPressed = useRef(false);
  const endPress = () => window.clearTimeout(pressTimer.current);
  return (item: T) => ({
    onTouchStart: () => {
      longPressed.current = false;
      window.clearTimeout(pressTimer.current);
      pressTimer.current = window.setTimeout(() => {
        longPressed.current = true;
        onLongPress(item);
      }, LONG_PRESS_MS);
    },
    onTouchEnd: endPress,
    onTouchMove: endPress,
    // The finger lifting after a long press must not also follow the link.
    onClick: (event: MouseEvent) => {
      if (longPressed.current) event.preventDefault();
      longPressed.current = false;
    },
  });
}
