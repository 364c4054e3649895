{
 "name": "JLB10",
 "components": [],
 "children": [
  {
   "name": "JLB10",
   "components": [
    {
     "type": "Animator",
     "controller": "jlb",
     "triggers": [
      "CaptureRight",
      "CaptureLeft",
      "CaptureThrow",
      "RotateSmall",
      "RotateMiddle",
      "RotateBig",
      "Reset",
      "Fall",
      "Enter"
     ],
     "clips": [
      {
       "name": "CaptureLeft",
       "length": 1.6
      },
      {
       "name": "CaptureRight",
       "length": 1.6
      },
      {
       "name": "CaptureThrow",
       "length": 1.0
      },
      {
       "name": "RotateSmall",
       "length": 0.6
      },
      {
       "name": "RotateMiddle",
       "length": 0.7
      },
      {
       "name": "RotateBig",
       "length": 0.8
      },
      {
       "name": "Reset",
       "length": 0.1
      },
      {
       "name": "Fall",
       "length": 1.2
      },
      {
       "name": "Enter",
       "length": 0.9
      }
     ],
     "states": [
      {
       "name": "Reset",
       "clip": "Reset"
      },
      {
       "name": "CaptureLeft",
       "clip": "CaptureLeft"
      },
      {
       "name": "CaptureRight",
       "clip": "CaptureRight"
      },
      {
       "name": "CaptureThrow",
       "clip": "CaptureThrow"
      },
      {
       "name": "RotateSmall",
       "clip": "RotateSmall"
      },
      {
       "name": "RotateMiddle",
       "clip": "RotateMiddle"
      },
      {
       "name": "RotateBig",
       "clip": "RotateBig"
      },
      {
       "name": "Fall",
       "clip": "Fall"
      },
      {
       "name": "Enter",
       "clip": "Enter"
      }
     ],
     "transitions": [
      {
       "to": "CaptureLeft",
       "if": [
        "CaptureLeft"
       ]
      },
      {
       "to": "CaptureRight",
       "if": [
        "CaptureRight"
       ]
      },
      {
       "to": "CaptureThrow",
       "if": [
        "CaptureThrow"
       ]
      },
      {
       "to": "RotateSmall",
       "if": [
        "RotateSmall"
       ]
      },
      {
       "to": "RotateMiddle",
       "if": [
        "RotateMiddle"
       ]
      },
      {
       "to": "RotateBig",
       "if": [
        "RotateBig"
       ]
      },
      {
       "to": "Reset",
       "if": [
        "Reset"
       ]
      },
      {
       "to": "Fall",
       "if": [
        "Fall"
       ]
      },
      {
       "to": "Enter",
       "if": [
        "Enter"
       ]
      }
     ]
    }
   ],
   "children": [
    {
     "name": "CapturePosLeft",
     "position": [
      -0.12,
      0.05,
      0
     ],
     "components": []
    },
    {
     "name": "CapturePosRight",
     "position": [
      0.12,
      0.05,
      0
     ],
     "components": []
    },
    {
     "name": "CenterPos",
     "position": [
      0,
      0,
      0
     ],
     "components": []
    },
    {
     "name": "FallPos",
     "position": [
      0,
      -0.1,
      0
     ],
     "components": []
    }
   ]
  }
 ]
}
