{
 "name": "PetIncubatorCenterUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "IncubatorCenterContainer",
   "position": [
    0,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "BgContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "BlurSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 1920,
         "height": 1080,
         "depth": -1
        }
       ]
      },
      {
       "name": "CloseButton",
       "position": [
        560,
        320,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 60,
         "depth": 3
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ]
      }
     ]
    },
    {
     "name": "SpeedButton",
     "position": [
      420,
      -320,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 200,
       "height": 70,
       "depth": 3
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "StateContainer",
     "position": [
      0,
      300,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "TemperateSpeedState",
       "position": [
        -200,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 60,
         "depth": 3
        }
       ],
       "children": [
        {
         "name": "TimeLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 22,
           "width": 200,
           "height": 30,
           "depth": 5
          }
         ]
        }
       ]
      },
      {
       "name": "IntelligenceSpeedState",
       "position": [
        200,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 60,
         "depth": 3
        }
       ],
       "children": [
        {
         "name": "TimeLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 22,
           "width": 200,
           "height": 30,
           "depth": 5
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "StateInfoContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "Incubator1",
       "position": [
        -360,
        120,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 220,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "EggButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 140,
           "height": 140,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "LockButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "TimeLabel",
         "position": [
          0,
          -90,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 22,
           "width": 160,
           "height": 30,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "Incubator2",
       "position": [
        0,
        120,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 220,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "EggButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 140,
           "height": 140,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "LockButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "TimeLabel",
         "position": [
          0,
          -90,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 22,
           "width": 160,
           "height": 30,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "Incubator3",
       "position": [
        360,
        120,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 220,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "EggButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 140,
           "height": 140,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "LockButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "TimeLabel",
         "position": [
          0,
          -90,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 22,
           "width": 160,
           "height": 30,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "Incubator4",
       "position": [
        -360,
        -140,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 220,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "EggButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 140,
           "height": 140,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "LockButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "TimeLabel",
         "position": [
          0,
          -90,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 22,
           "width": 160,
           "height": 30,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "Incubator5",
       "position": [
        0,
        -140,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 220,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "EggButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 140,
           "height": 140,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "LockButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "TimeLabel",
         "position": [
          0,
          -90,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 22,
           "width": 160,
           "height": 30,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "Incubator6",
       "position": [
        360,
        -140,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 220,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "EggButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 140,
           "height": 140,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "LockButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 4
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "TimeLabel",
         "position": [
          0,
          -90,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 22,
           "width": 160,
           "height": 30,
           "depth": 6
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "SpeedIncubatorContainer",
   "position": [
    0,
    0,
    0
   ],
   "active": false,
   "components": [],
   "children": [
    {
     "name": "BgSprite",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": -1
      }
     ]
    },
    {
     "name": "BackButton",
     "position": [
      -560,
      320,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 60,
       "depth": 3
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "ItemContainer1",
     "position": [
      -220,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 360,
       "height": 420,
       "depth": 2
      }
     ],
     "children": [
      {
       "name": "BuyButton",
       "position": [
        0,
        -150,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 70,
         "depth": 3
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 22,
           "width": 120,
           "height": 30,
           "depth": 5
          }
         ]
        },
        {
         "name": "UnBuySprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 70,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "LeftTimeLabel",
       "position": [
        0,
        -80,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "fontSize": 22,
         "width": 160,
         "height": 30,
         "depth": 5
        }
       ]
      }
     ]
    },
    {
     "name": "ItemContainer2",
     "position": [
      220,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 360,
       "height": 420,
       "depth": 2
      }
     ],
     "children": [
      {
       "name": "BuyButton",
       "position": [
        0,
        -150,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 70,
         "depth": 3
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "fontSize": 22,
           "width": 120,
           "height": 30,
           "depth": 5
          }
         ]
        },
        {
         "name": "UnBuySprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 70,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "LeftTimeLabel",
       "position": [
        0,
        -80,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "fontSize": 22,
         "width": 160,
         "height": 30,
         "depth": 5
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
