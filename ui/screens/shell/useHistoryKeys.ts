import { useEffect } from 'react';
import { useNavigate } from 'react-router-dom';
import { historyIndex, historyKeyStep } from './goingBack';

/** Alt+← and Alt+→ step through the window's history, never back out of the app. */
export function useHistoryKeys(): void {
  const navigate = useNavigate();
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      const step = historyKeyStep(event);
      if (step === null) return;
      // The web view's own handling would step a second time.
      event.preventDefault();
      if (step === -1 && historyIndex(window.history.state) === 0) return;
      void navigate(step);
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [navigate]);
}
