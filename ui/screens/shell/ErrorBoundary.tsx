import { Component, type ReactNode } from 'react';
import { FailureScreen } from './FailureScreen';

interface State {
  failed: boolean;
}

/** Any drawing failure replaces the whole window with the failure screen until it is left. */
export class ErrorBoundary extends Component<{ children: ReactNode }, State> {
  override state: State = { failed: false };

  static getDerivedStateFromError(): State {
    return { failed: true };
  }

  override render() {
    return this.state.failed ? <FailureScreen /> : this.props.children;
  }
}
